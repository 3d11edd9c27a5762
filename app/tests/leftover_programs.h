// The program runs as one instance only: a test whose program was left running (a test stopped at its
// time limit, or a process that outlived its TerminateProcess) would make every later start end at once.
// Each program test begins by ending whatever Tischrund.exe is still running.
#pragma once

#include <windows.h>
// windows.h first: the tool-help header needs its types.
#include <tlhelp32.h>
#include <wchar.h>

inline void EndLeftoverPrograms() {
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof(entry);
  for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
    if (_wcsicmp(entry.szExeFile, L"Tischrund.exe") != 0) continue;
    const HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, entry.th32ProcessID);
    if (process == nullptr) continue;
    TerminateProcess(process, 98);
    WaitForSingleObject(process, 10000);
    CloseHandle(process);
  }
  CloseHandle(snapshot);
}
