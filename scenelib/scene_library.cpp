// The only code of a scene picture library: the entry point and the one export that hands out a picture
// by number. The program itself reads the libraries as data and never calls this; other readers may.
#include <windows.h>

extern "C" {

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }

// The bitmap resource of that number (taken as a 16-bit resource id) in the given module, loaded; null
// when there is none. A null module means this library.
HGLOBAL WINAPI GetPICTHandle(HMODULE module, short pictureNumber) {
  if (module == nullptr && !GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                                   GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                                               reinterpret_cast<LPCSTR>(&GetPICTHandle), &module))
    return nullptr;
  const WORD id = static_cast<WORD>(pictureNumber);
  const HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(2) /* RT_BITMAP */);
  return found != nullptr ? LoadResource(module, found) : nullptr;
}

}  // extern "C"
