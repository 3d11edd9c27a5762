/*
 * Turns the session records into fixed-size byte images and back, so that blocks keep their layout
 * whatever padding the compiler gives the structs. Each public pair names an image size and a
 * Visit function of the header, and the same Visit function lists the offsets for both directions,
 * so writer and reader cannot drift apart. The image must hold at least the full size of its
 * record. CopyName fills the fixed name fields that the records carry.
 */
#include "club/session_records.h"

#include <cstring>

#include "frame/record_layout.h"

namespace {

template <std::size_t Size, class R, class Visit>
void WriteWith(std::uint8_t* image, const R& r, Visit visit) {
  // Clears the bytes that no Field call covers, such as byte 33 of a name list entry or bytes 38
  // to 79 of the session information.
  std::memset(image, 0, Size);
  LayoutWriter w(image, Size);
  visit(w, r);
}

// R appears only in the return type and cannot be deduced, so callers name it after the size.
template <std::size_t Size, class R, class Visit>
R ReadWith(const std::uint8_t* image, Visit visit) {
  // The braces zero every member, so one that the visitor skips comes back as 0.
  R r{};
  LayoutReader reader(image, Size);
  visit(reader, r);
  return r;
}

}  // namespace

void WriteStandingsRow(std::uint8_t* image, const StandingsRow& row) {
  WriteWith<kStandingsRowSize>(image, row, [](auto& l, auto& r) { VisitStandingsRow(l, r); });
}
StandingsRow ReadStandingsRow(const std::uint8_t* image) {
  return ReadWith<kStandingsRowSize, StandingsRow>(image, [](auto& l, auto& r) { VisitStandingsRow(l, r); });
}
void WriteNameListEntry(std::uint8_t* image, const NameListEntry& entry) {
  WriteWith<kNameListEntrySize>(image, entry, [](auto& l, auto& r) { VisitNameListEntry(l, r); });
}
NameListEntry ReadNameListEntry(const std::uint8_t* image) {
  return ReadWith<kNameListEntrySize, NameListEntry>(image, [](auto& l, auto& r) { VisitNameListEntry(l, r); });
}
void WriteScheduleHeader(std::uint8_t* image, const ScheduleHeader& header) {
  WriteWith<kScheduleHeaderSize>(image, header, [](auto& l, auto& r) { VisitScheduleHeader(l, r); });
}
ScheduleHeader ReadScheduleHeader(const std::uint8_t* image) {
  return ReadWith<kScheduleHeaderSize, ScheduleHeader>(image, [](auto& l, auto& r) { VisitScheduleHeader(l, r); });
}
void WriteScheduleEntry(std::uint8_t* image, const ScheduleEntry& entry) {
  WriteWith<kScheduleEntrySize>(image, entry, [](auto& l, auto& r) { VisitScheduleEntry(l, r); });
}
ScheduleEntry ReadScheduleEntry(const std::uint8_t* image) {
  return ReadWith<kScheduleEntrySize, ScheduleEntry>(image, [](auto& l, auto& r) { VisitScheduleEntry(l, r); });
}
void WriteGameDayHeader(std::uint8_t* image, const GameDayHeader& header) {
  WriteWith<kGameDayHeaderSize>(image, header, [](auto& l, auto& r) { VisitGameDayHeader(l, r); });
}
GameDayHeader ReadGameDayHeader(const std::uint8_t* image) {
  return ReadWith<kGameDayHeaderSize, GameDayHeader>(image, [](auto& l, auto& r) { VisitGameDayHeader(l, r); });
}
void WriteGameDayResult(std::uint8_t* image, const GameDayResult& result) {
  WriteWith<kGameDayResultSize>(image, result, [](auto& l, auto& r) { VisitGameDayResult(l, r); });
}
GameDayResult ReadGameDayResult(const std::uint8_t* image) {
  return ReadWith<kGameDayResultSize, GameDayResult>(image, [](auto& l, auto& r) { VisitGameDayResult(l, r); });
}
void WriteSessionInfo(std::uint8_t* image, const SessionInfoRecord& info) {
  WriteWith<kSessionInfoSize>(image, info, [](auto& l, auto& r) { VisitSessionInfo(l, r); });
}
SessionInfoRecord ReadSessionInfo(const std::uint8_t* image) {
  return ReadWith<kSessionInfoSize, SessionInfoRecord>(image, [](auto& l, auto& r) { VisitSessionInfo(l, r); });
}
// The visitor leaves out scoreList, since a pointer means nothing outside this process; the word
// at offset 32 stays 0.
void WritePairingRecord(std::uint8_t* image, const PairingRecord& row) {
  WriteWith<kPairingRecordSize>(image, row, [](auto& l, auto& r) { VisitPairingRecord(l, r); });
}

// The field is cleared before the name is read, so the name must not lie inside it. With 28 bytes
// and a name of 30 characters, n stops at 27 and byte 27 keeps its zero.
void CopyName(char* field, std::size_t fieldBytes, const char* name) {
  std::memset(field, 0, fieldBytes);
  // A null name leaves the field empty.
  if (name == nullptr || fieldBytes == 0) return;
  std::size_t n = 0;
  while (n + 1 < fieldBytes && name[n] != '\0') ++n;
  std::memcpy(field, name, n);
}
