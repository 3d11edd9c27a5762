// A program picture for a dialog's owner-drawn items, loaded when the dialog opens and deleted when it ends.
#pragma once

#include <windows.h>

#include "frame/win32/bitmaps.h"
#include "frame/win32/drawing.h"

class DialogPicture {
 public:
  void Load(HWND dialog, int id) {
    Delete();
    const HDC context = GetDC(dialog);
    bitmap_ = LoadDibFromResource(context, id, true);
    ReleaseDC(dialog, context);
  }
  void Delete() {
    if (bitmap_ != nullptr) DeleteObject(bitmap_);
    bitmap_ = nullptr;
  }
  void Draw(HWND dialog, const DRAWITEMSTRUCT* item) const {
    if (bitmap_ == nullptr || item == nullptr) return;
    SelectAppPalette(item->hDC);
    DrawBitmapInItem(dialog, bitmap_, item);
  }

 private:
  HBITMAP bitmap_ = nullptr;
};

