/*
 * Checks that folder and program file name are joined by one backslash, whether the folder ends
 * with none, one or two.
 */
#include "tables/shortcut_name.h"

#include <gtest/gtest.h>

TEST(ShortcutName, OneBackslashBeforeTheProgramsName) {
  for (const char* folder : {"C:\\Users\\me\\Desktop", "C:\\Users\\me\\Desktop\\", "C:\\Users\\me\\Desktop\\\\"})
    EXPECT_EQ(ShortcutFileName(folder, "C:\\Spiele\\Tischrund\\Tischrund.exe"),
              "C:\\Users\\me\\Desktop\\Tischrund.exe.lnk")
        << folder;
  EXPECT_EQ(ShortcutFileName("D:", "Tischrund.exe"), "D:\\Tischrund.exe.lnk");
}
