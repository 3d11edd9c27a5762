/*
 * Answers the frame's requests for texts, alerts and memory without a window; texts are converted
 * to code page 1252, and memory comes from the sized allocator, which can report a block's size.
 */
#include "tools/benchlib/self_play_services.h"

#include "frame/charset.h"
#include "frame/sized_memory.h"
#include "resources/string_table.h"

std::string SelfPlayServices::LoadResourceString(int id) { return Utf8ToCp1252(StringTableText(id)); }

AlertResult SelfPlayServices::ShowAlert(const AlertRequest& request) {
  ++alerts;
  if (alertTexts.size() < kKeptAlertTexts) alertTexts.push_back(request.title + ": " + request.text);
  // The answer comes at once: Yes for YesNoCancel, Ok for other buttons.
  return request.buttons == AlertButtons::YesNoCancel ? AlertResult::Yes : AlertResult::Ok;
}

void* SelfPlayServices::AllocateMemory(std::size_t bytes) { return AllocateSizedMemory(bytes); }

void* SelfPlayServices::ResizeMemory(void* memory, std::size_t bytes) { return ResizeSizedMemory(memory, bytes); }

void SelfPlayServices::FreeMemory(void* memory) { FreeSizedMemory(memory); }

std::size_t SelfPlayServices::MemorySize(void* memory) { return SizedMemorySize(memory); }
