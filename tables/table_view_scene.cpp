// The scene of the table view: the room's pictures, the fixed areas, the information box, the status
// picture and the play time.
#include <algorithm>

#include "frame/drawing_text.h"
#include "frame/rooms.h"
#include "frame/session_state.h"
#include "tables/elapsed_time.h"
#include "tables/table_frame_link.h"
#include "tables/table_view_base.h"

// Loads the pictures of a table's scene, places them and draws them with their texts. LayoutScene
// drops the old pictures and loads a new set for the current room and screen class; the drawing
// methods then work from the handles it stored and mostly skip a picture that is null. Some areas
// repeat another area's handle, so a handle is released only through the area that loaded it.
// Texts drawn with a mark are remembered beside their rectangles, and RedrawMarkedTexts sends them
// through the same drawing path again. The status, time and info box rectangles are kept when
// worked out, for later invalidating and erasing.
PictureHandle TableViewBase::LoadFirstPicture(const std::vector<int>& ids) {
  PaneToolbox& toolbox = Toolbox();
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const bool last = i + 1 == ids.size();
    // Earlier ids are only looked up; LoadPicture is kept for the last one, which has no
    // successor. For three ids that is Find, Find, Load. An empty list gives null.
    PictureHandle picture = last ? toolbox.LoadPicture(ids[i]) : toolbox.FindPicture(ids[i]);
    if (picture != nullptr) return picture;
  }
  return nullptr;
}

std::int16_t TableViewBase::GetBackgroundPictureId(std::int16_t flag) {
  const std::int16_t background = session != nullptr ? session->sceneBackground : 0;
  return static_cast<std::int16_t>(
      BackgroundPictureId(background, FilmVariantOfRoom(GetRoomType()), ScreenClass(), flag));
}

// Tries the room's picture, then its twin, then a full load of the first id, and last the id for
// flag 1. The id returned is the last one tried even when nothing was found, so callers must check
// backgroundPicture as well.
int TableViewBase::LoadBackground() {
  PaneToolbox& toolbox = Toolbox();
  int id = GetBackgroundPictureId(0);
  backgroundPicture = toolbox.FindPicture(id);
  if (backgroundPicture == nullptr) {
    // The room's twin in the other series of backgrounds.
    const int twin = BackgroundFallbackId(id);
    backgroundPicture = toolbox.FindPicture(twin);
    // The id changes only when the twin exists, so the load below still asks for the room's own
    // picture, and id + 3 later belongs to the picture really in use.
    if (backgroundPicture != nullptr) id = twin;
  }
  if (backgroundPicture == nullptr) backgroundPicture = toolbox.LoadPicture(id);
  if (backgroundPicture == nullptr) {
    id = GetBackgroundPictureId(1);
    backgroundPicture = toolbox.FindPicture(id);
    if (backgroundPicture == nullptr) Services().Beep();
  }
  backgroundPicture2 = backgroundPicture != nullptr ? toolbox.FindPicture(id + 3) : nullptr;
  // Both fields may now hold one handle. Drawing can use either without a check of its own, but
  // releasing has to allow for it.
  if (backgroundPicture2 == nullptr) backgroundPicture2 = backgroundPicture;
  return id;
}

void TableViewBase::LayoutScene() {
  // LoadBackground may have stored one handle in both fields; clearing the second keeps it from
  // being released twice.
  if (backgroundPicture2 == backgroundPicture) backgroundPicture2 = nullptr;
  Release(backgroundPicture);
  Release(backgroundPicture2);
  Release(statusPicture);
  Release(skatPadPicture);
  Release(infoBoxPicture);
  const int screenClass = ScreenClass();
  PaneToolbox& toolbox = Toolbox();
  statusPicture = toolbox.LoadPicture(StatusPictureId(screenClass));
  infoBoxPicture = toolbox.LoadPicture(InfoBoxPictureId(screenClass));
  if (session != nullptr) session->sceneOption = 0;  // no shared scene pictures
  // Has to run before the facts are filled in: they need the id it settles on and whether the two
  // backgrounds are the same picture.
  const int background = LoadBackground();

  const RoomManager* rooms = GlobalRoomManager;
  const bool ownSeats = rooms != nullptr && rooms->currentFlagB != 0;
  const int sceneInSlot = rooms != nullptr ? rooms->currentSceneInSlot : 1;
  if (GetGameIndex() == 0)
    skatPadPicture = LoadFirstPicture(SkatPadPictureIds(ownSeats, sceneInSlot, screenClass));

  // Must come before the loop, which overwrites handles without releasing them and leaves an area
  // without ids untouched.
  ReleaseScenePictures();
  ScenePictureFacts facts;
  facts.backgroundId = background;
  facts.screenClass = screenClass;
  facts.ownSeatPositions = ownSeats;
  facts.sceneInSlot = sceneInSlot;
  facts.librarySlot = rooms != nullptr ? rooms->currentSlot : 0;
  facts.backgroundsSame = backgroundPicture2 == backgroundPicture;
  facts.skatTable = GetSeatCount() == 3;
  for (int area = 0; area < kSceneAreaCount; ++area) {
    const int shared = SharedPictureArea(area);
    if (shared >= 0) {
      // Copies the handle as it stands at this moment, so the repeated area has to come earlier in
      // the loop.
      scenePictures[static_cast<std::size_t>(area)] = scenePictures[static_cast<std::size_t>(shared)];
      continue;
    }
    const std::vector<int> ids = AreaPictureIds(area, facts);
    if (!ids.empty()) scenePictures[static_cast<std::size_t>(area)] = LoadFirstPicture(ids);
  }
  JournalScene(background, facts);

  if (session == nullptr) return;
  RectRecord table;
  GetTableRect(table);
  switch (TaskbarWindowAction(session->reduceByTaskbar, toolbox.Desktop(), table.right - table.left)) {
    case TopWindowAction::Hide:
      toolbox.ShowStartTopWindow(false);
      break;
    case TopWindowAction::Show:
      toolbox.ShowStartTopWindow(true);
      break;
    default:
      break;
  }
}

void TableViewBase::JournalScene(int background, const ScenePictureFacts& facts) {
  TableFrameLink& frame = FrameLink();
  if (!frame.JournalKept()) return;
  // "table scene <library place>.<scene> background <number> people <pictures of the persons> of <asked>"
  int persons = 0, asked = 0;
  // Areas 40 to 51 are the persons: three seats in each of four poses, numbered as DrawScene
  // computes them.
  for (int area = 40; area <= 51; ++area) {
    if (AreaPictureIds(area, facts).empty()) continue;
    // Areas without ids for this scene do not count as asked. If all twelve have ids and one
    // picture fails to load, the line ends "people 11 of 12".
    ++asked;
    if (scenePictures[static_cast<std::size_t>(area)] != nullptr) ++persons;
  }
  const bool found = backgroundPicture != nullptr;
  frame.Journal("table scene " + std::to_string(facts.librarySlot) + "." + std::to_string(facts.sceneInSlot) +
                " background " + std::to_string(found ? background : 0) + " people " + std::to_string(persons) +
                " of " + std::to_string(asked));
}

void TableViewBase::ReleaseScenePictures() {
  for (int area = 0; area < kSceneAreaCount; ++area) {
    PictureHandle& picture = scenePictures[static_cast<std::size_t>(area)];
    if (SharedPictureArea(area) >= 0) {
      picture = nullptr;  // the picture of the area it repeats
      continue;
    }
    Release(picture);
  }
}

SceneAreaFacts TableViewBase::AreaFacts() const {
  SceneAreaFacts facts;
  facts.screenClass = ScreenClass();
  facts.reduceByTaskbar = session != nullptr ? session->reduceByTaskbar : 0;
  if (GlobalRoomManager != nullptr) {
    facts.raisedLayout = GlobalRoomManager->currentFlagA != 0;
    // The room's layout counts only while flag B is set; otherwise seatLayout keeps its default.
    if (GlobalRoomManager->currentFlagB != 0) facts.seatLayout = GlobalRoomManager->currentLayout;
  }
  return facts;
}

void TableViewBase::GetAreaRect(int area, RectRecord& rect) { rect = SceneAreaRect(area, AreaFacts()); }

// Before the deal and after the end the first background stands alone; in other states the second
// one is drawn with the persons over it. Testing only the first is enough, as LoadBackground never
// leaves the second null when the first is set.
void TableViewBase::DrawScene(const RectRecord& rect, std::int16_t, std::int16_t state,
                              const std::int16_t (&poses)[4]) {
  if (backgroundPicture == nullptr) return;
  PaneToolbox& toolbox = Toolbox();
  if (state == kStateBeforeDeal || state == kStateGameEnd || state == kStateNothing ||
      state == kStateSessionEnd) {
    toolbox.DrawPicture(backgroundPicture, rect.left, rect.top);
    return;
  }
  toolbox.DrawPicture(backgroundPicture2, rect.left, rect.top);
  for (int seat = 1; seat <= 3; ++seat) {
    const int pose = poses[seat];
    // A pose outside 0 to 3 leaves the seat without a person. Entry 0 of the poses is not read.
    if (pose < 0 || pose > 3) continue;
    RectRecord drawn;
    // Seat 1 in pose 0 is area 40, seat 2 in pose 1 is area 44, and seat 3 in pose 3 is area 51.
    DrawAreaPicture(39 + 3 * pose + seat, drawn);
  }
}

// Hands back the rectangle really covered: the area's corner with the picture's own size, or an
// empty rectangle when nothing was drawn.
void TableViewBase::DrawAreaPicture(int area, RectRecord& rect) {
  rect = {};
  if (area < 0 || area >= kSceneAreaCount) return;
  const PictureHandle picture = scenePictures[static_cast<std::size_t>(area)];
  if (picture == nullptr) return;
  RectRecord place;
  GetAreaRect(area, place);
  if (place.bottom <= 0) return;
  PaneToolbox& toolbox = Toolbox();
  const RectRecord size = toolbox.PictureBounds(picture);
  toolbox.DrawPicture(picture, place.left, place.top);
  rect = {place.left, place.top, place.left + size.right, place.top + size.bottom};
}

void TableViewBase::SetAreaFont() {
  SetTextFont(kArialFont);
  SetTextStyle(0);
  if (ScreenClass() < 2) {
    SetTextSize(12);
  } else if (session != nullptr && session->seniorsView == 1) {
    SetTextSize(16);
    SetTextStyle(1);
  } else {
    SetTextSize(14);
  }
}

void TableViewBase::DrawAreaText(int area, const std::string& text, bool mark) {
  DrawAreaTextWith(area, text, mark, nullptr);
}

void TableViewBase::DrawFramedAreaText(int area, const std::string& text, const RectRecord& frame) {
  DrawAreaTextWith(area, text, true, &frame);
}

void TableViewBase::DrawAreaTextWith(int area, const std::string& text, bool mark, const RectRecord* frame) {
  if (text.empty()) return;
  // The number is remembered as given, because a redraw comes through here again and picks the
  // plate for the screen class in force then.
  const int given = area;
  SetAreaFont();
  int baseOffset = 3;
  if (ScreenClass() >= 2) {
    baseOffset = 5;
    if (area >= 32 && area <= 35) area += 4;  // the wider name plates of the larger tables
  }
  RectRecord rect;
  DrawAreaPicture(area, rect);
  if (mark) {
    const std::int16_t before = markedRectCount;
    MarkRect(rect);
    // MarkRect adds nothing when the list is full; only a grown count shows that slot `before` is
    // ours. The text is stored after the call because MarkRect resets the slot.
    if (markedRectCount > before)
      markedTexts[static_cast<std::size_t>(before)] = {given, text, frame != nullptr, frame != nullptr ? *frame : RectRecord{}};
  }
  PaneToolbox& toolbox = Toolbox();
  const std::int32_t room = rect.right - rect.left - 5;
  // Measures before each step down and stops at the first size that fits. On a plate 100 wide the
  // room is 95: a text of 110 is set to size 12, and if it then measures 94 it stays there and
  // starts 3 from the left edge. After size 9 there is no further step, so a long text may still
  // overrun.
  for (int size : {12, 10, 9}) {
    if (toolbox.MeasureText(text) <= room) break;
    SetTextSize(size);
  }
  const std::int32_t width = toolbox.MeasureText(text);
  toolbox.DrawTextAtPen(text, rect.left + (rect.right - rect.left - width) / 2,
                        (rect.top + rect.bottom) / 2 + baseOffset);
  if (frame != nullptr) toolbox.FrameRect(*frame);
}

void TableViewBase::MarkRect(const RectRecord& rect) {
  if (markedRectCount < 0 || markedRectCount >= kMarkedRectSlots) return;
  // Clears what an earlier mark left in this slot, so its old text is not redrawn with the new
  // rectangle.
  markedTexts[static_cast<std::size_t>(markedRectCount)] = {};
  markedRects[static_cast<std::size_t>(markedRectCount++)] = rect;
}

void TableViewBase::RedrawMarkedTexts() {
  const int count = std::clamp<int>(markedRectCount, 0, kMarkedRectSlots);
  for (int i = 0; i < count; ++i) {
    // A copy: it is drawn unmarked, which leaves the list as it is.
    const MarkedText shown = markedTexts[static_cast<std::size_t>(i)];
    if (shown.area < 0) continue;
    DrawAreaTextWith(shown.area, shown.text, false, shown.framed ? &shown.frame : nullptr);
  }
}

void TableViewBase::HideInfoBox() {
  Toolbox().InvalidateRect(&infoBoxRect);
  // With -1 the next ShowInfoBox for the same area is not taken for a repeat.
  infoBoxArea = -1;
}

void TableViewBase::ShowInfoBox(int area) {
  if (area < 4 || area > 7) return;
  if (infoBoxShown != 0 && infoBoxArea == area) return;
  if (infoBoxShown != 0 && infoBoxArea >= 0) HideInfoBox();
  infoBoxArea = static_cast<std::int16_t>(area);
  // Areas 4 to 7 become kinds 0 to 3.
  infoBoxKind = static_cast<std::int16_t>(area - 4);
  if (infoBoxPicture == nullptr) {
    infoBoxRect = {};
  } else {
    RectRecord place;
    GetAreaRect(area, place);
    const RectRecord size = Toolbox().PictureBounds(infoBoxPicture);
    const bool raised = AreaFacts().raisedLayout;
    std::int32_t left = place.left;
    std::int32_t top = place.top;
    if (area == 7) left = place.right - size.right;
    // Area 7 is aligned to the right edge, and areas 4 and 7 to the bottom unless the layout is
    // raised. For area 7 at {600, 400, 800, 560} a box of 250 by 200 starts at 550, 360, so it
    // grows up and to the left beyond its place.
    if ((area == 7 || area == 4) && !raised) top = place.bottom - size.bottom;
    infoBoxRect = {left, top, left + size.right, top + size.bottom};
  }
  // Set before drawing, since DrawInfoBox draws nothing while this is 0. Without a picture the
  // rectangle is empty and the drawing below is skipped.
  infoBoxShown = 1;
  if (infoBoxRect.bottom > 0) {
    RectRecord drawn;
    DrawInfoBox(drawn);
  }
}

void TableViewBase::DrawInfoBox(RectRecord& rect) {
  if (infoBoxShown == 0 || infoBoxPicture == nullptr) {
    rect = {};
    return;
  }
  Toolbox().DrawPicture(infoBoxPicture, infoBoxRect.left, infoBoxRect.top);
  rect = infoBoxRect;
}

void TableViewBase::GetStatusRect(RectRecord& rect) {
  // The computed rectangle itself starts at 0, so it is worked out afresh on each call and follows
  // the play area. One with another left edge is returned as stored.
  if (statusRect.left == 0 && statusPicture != nullptr) {
    RectRecord play;
    GetPlayArea(play);
    const RectRecord size = Toolbox().PictureBounds(statusPicture);
    statusRect = {0, play.bottom - size.bottom, size.right, play.bottom};
  }
  rect = statusRect;
}

void TableViewBase::DrawStatusPicture() {
  PaneToolbox& toolbox = Toolbox();
  RectRecord play;
  GetPlayArea(play);
  if (statusPicture != nullptr) {
    const RectRecord size = toolbox.PictureBounds(statusPicture);
    // Bottom left of the play area: with its bottom at 600, a picture of 200 by 40 gives {0, 560,
    // 200, 600}. Storing it here serves InvalidateStatusRect and EraseBelowTable.
    statusRect = {0, play.bottom - size.bottom, size.right, play.bottom};
    toolbox.DrawPicture(statusPicture, statusRect.left, statusRect.top);
  }
  if (timePicture != nullptr) {
    const RectRecord size = toolbox.PictureBounds(timePicture);
    timeRect = {play.right - size.right, 0, play.right, size.bottom};
    toolbox.DrawPicture(timePicture, timeRect.left, timeRect.top);
  }
}

void TableViewBase::InvalidateStatusRect() { Toolbox().InvalidateRect(&statusRect); }

void TableViewBase::SetStatusFont() {
  SetTextFont(kArialFont);
  SetTextStyle(0);
  if (ScreenClass() < 2) {
    SetTextSize(10);
  } else if (session != nullptr && session->seniorsView == 1) {
    SetTextSize(14);
    SetTextStyle(1);
  } else {
    SetTextSize(12);
  }
}

// Selects the font only and draws no text itself.
void TableViewBase::DrawStatusLine() { SetStatusFont(); }

// The gap does not grow steadily with the screen class: 2 for class 0, none for class 1, 3 from
// class 2 on.
std::int16_t TableViewBase::GetStatusTextGap() {
  const int screenClass = ScreenClass();
  if (screenClass == 0) return 2;
  if (screenClass >= 2) return 3;
  return 0;
}

void TableViewBase::CenterAtBottom(PictureHandle picture, RectRecord& rect) {
  PaneToolbox& toolbox = Toolbox();
  const RectRecord client = toolbox.ClientRect(window);
  const RectRecord size = toolbox.PictureBounds(picture);
  const std::int32_t left = (client.right - client.left - size.right) / 2;
  // Leaves 6 free below the picture. In a client area of 800 by 600 a picture of 200 by 50 lands
  // at {300, 544, 500, 594}.
  const std::int32_t bottom = client.bottom - 6;
  rect = {left, bottom - size.bottom, left + size.right, bottom};
}

void TableViewBase::DrawElapsedTime(std::int32_t seconds, const RectRecord& rect) {
  ElapsedTimeText time = FormatElapsedTime(seconds, rect);
  PaneToolbox& toolbox = Toolbox();
  SetTextFont(kArialFont);
  SetTextStyle(0);
  SetTextSize(10);
  // The font must be set before this measurement, and the box fitted before it is filled, or
  // background and text would not match.
  FitElapsedTimeBox(time, toolbox.MeasureText(time.text));
  toolbox.FillRectBackground(time.box);
  toolbox.DrawTextAtPen(time.text, time.box.left + 4, time.box.bottom - 1);
}

void TableViewBase::EraseBelowTable() {
  // A bottom of 0 means the status rectangle has not been placed yet, so there is no edge to erase
  // from.
  if (statusRect.bottom == 0) return;
  PaneToolbox& toolbox = Toolbox();
  RectRecord below = toolbox.ClientRect(window);
  below.top = statusRect.bottom;
  if (below.bottom > below.top) toolbox.FillRectWhite(below);
}

// Takes the edge from the play area rather than from statusRect, so it works before any status
// picture was placed.
void TableViewBase::InvalidateBelowPlayArea() {
  PaneToolbox& toolbox = Toolbox();
  RectRecord play;
  GetPlayArea(play);
  RectRecord below = toolbox.ClientRect(window);
  below.top = play.bottom;
  toolbox.InvalidateRect(&below);
}

void TableViewBase::InvalidatePlayArea(bool all) {
  if (all) {
    Toolbox().InvalidateRect(nullptr);
    return;
  }
  RectRecord play;
  GetPlayArea(play);
  Toolbox().InvalidateRect(&play);
}
