// Library files in Windows tests: a module loaded from a full path, as data (its resources can be read,
// none of its code runs) or as code, freed at the end of its scope; and the texts it carries.
#pragma once

#include <windows.h>

#include <string>

constexpr DWORD kLoadAsData = LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE;

class LibraryModule {
 public:
  explicit LibraryModule(const std::string& path, DWORD flags = kLoadAsData)
      : module_(LoadLibraryExA(WindowsPath(path).c_str(), nullptr, flags)) {}
  ~LibraryModule() {
    if (module_ != nullptr) FreeLibrary(module_);
  }
  LibraryModule(const LibraryModule&) = delete;
  LibraryModule& operator=(const LibraryModule&) = delete;
  HMODULE get() const { return module_; }

  static std::string WindowsPath(std::string path) {
    for (char& c : path)
      if (c == '/') c = '\\';
    return path;
  }

 private:
  HMODULE module_;
};

// String `id` of the module; empty when it has none.
inline std::string LoadModuleText(HMODULE module, int id) {
  char buffer[256] = {};
  const int n = LoadStringA(module, id, buffer, sizeof buffer);
  return std::string(buffer, n > 0 ? n : 0);
}
