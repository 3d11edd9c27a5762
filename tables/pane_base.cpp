/*
 * Gives panes their default behaviour: Init ties a pane to its controller, session and window, and
 * the drawing methods turn card codes into pictures. DrawCard and DrawCardCode each make a choice
 * and hand it to DrawChoice, which gets the picture from the session through CardPicture. Those
 * methods draw on the current port, while InvalidateWindow and EraseRect switch to the pane's own
 * window and back.
 */
#include "tables/pane_base.h"

#include "frame/drawing_ports.h"
#include "frame/rooms.h"
#include "frame/session_state.h"
#include "frame/strings.h"
#include "games/table_controller.h"
#include "tables/pane_labels.h"
#include "tables/scene_layout.h"

void PaneBase::Init(TableController* newController, SessionState* newSession, WindowHandle newWindow,
                    PaneBase* newOwner) {
  Idle();
  controller = newController;
  session = newSession;
  window = newWindow;
  owner = newOwner;
  // The size switches return to 0, so a pane that wants another card size sets them after Init, as
  // OpenCardsPane does in CardBounds.
  reducedCards = smallCards = largeCards = 0;
  ClearSelection();
  savedClipRegion = nullptr;
}

void PaneBase::GetStrengthLabel(std::string& text, int playerCode) { text = StrengthLabel(playerCode); }

void PaneBase::GetTableRect(RectRecord& rect) {
  if (session == nullptr) {
    rect = TableSizeFor(kScreenSmall);
    return;
  }
  rect = TableRectFor(session->screenClass, session->reduceByTaskbar, Toolbox().Desktop());
}

void PaneBase::InvalidateWindow() {
  OnOwnPort([](PaneToolbox& toolbox) { toolbox.InvalidateRect(nullptr); });
}

void PaneBase::EraseRect(const RectRecord& rect) {
  OnOwnPort([&rect](PaneToolbox& toolbox) { toolbox.FillRectWhite(rect); });
}

PictureHandle PaneBase::CardPicture(CardPictureSet set, int index) const {
  if (session == nullptr) return nullptr;
  switch (set) {
    case CardPictureSet::Normal:
      return session->CardPictureA(index);
    case CardPictureSet::Small:
      return session->CardPictureB(index);
    case CardPictureSet::Reduced:
      return session->CardPictureC(index);
    case CardPictureSet::Large:
      return session->CardPictureD(index);
    case CardPictureSet::Extra:
      // The range check covers the array read directly here; the other sets pass the index on to
      // the session's methods.
      return index >= 0 && index < kExtraCardPictures ? session->extraCardPictures[index] : nullptr;
    default:
      return nullptr;
  }
}

void PaneBase::DrawChoice(const CardPictureChoice& choice, const RectRecord& rect) {
  PaneToolbox& toolbox = Toolbox();
  // White goes down first and the frame last, so the picture covers neither the frame nor is
  // hidden by the fill. Fill and frame are drawn even when no picture is found.
  if (choice.fillWhite) toolbox.FillRectWhite(rect);
  if (choice.set != CardPictureSet::None) {
    const PictureHandle picture = CardPicture(choice.set, choice.index);
    // The picture's top-left corner goes to the place's, as the toolbox takes it: 16-bit coordinates.
    if (picture != nullptr)
      toolbox.DrawPicture(picture, static_cast<std::int16_t>(rect.left), static_cast<std::int16_t>(rect.top));
  }
  if (choice.frame) toolbox.FrameRect(rect);
}

void PaneBase::DrawCard(std::int16_t code, const RectRecord& rect) {
  const CardPictureSwitches switches{reducedCards != 0, smallCards != 0, largeCards != 0};
  // Without a session the choice is made for screen class 1.
  DrawChoice(ChooseTableCardPicture(code, rect, switches, session != nullptr ? session->screenClass : 1),
             rect);
}

void PaneBase::DrawCardCode(std::int16_t code, const RectRecord& rect) {
  // Only the low byte of the code takes part: -1 is looked up as 255.
  const EditorCardChoice choice = ChooseEditorCardPicture(static_cast<std::uint8_t>(code), selection);
  DrawChoice(choice.picture, rect);
  if (choice.selectedFrame) {
    SetPenSize(3, 3);
    Toolbox().FrameRect(rect);
  }
  // Runs whether or not a selection frame was drawn, because a pen left at 3 would make later
  // frames wide and inverting.
  SetPenSize(1, 1);
}

void PaneBase::FinishGame(std::uint8_t flag, std::int16_t n) {
  if (controller != nullptr) controller->RegisterClaim(flag, n);
}

std::int16_t PaneBase::GetSuitNameId(int suit) const {
  // All zeros, so the first entry makes SuitNameIndex follow the deck: suit 2 gives 13, or 163
  // when AltSuitNamesFlag is set.
  static const std::int16_t kDeckChoice[kSuitNameChoiceCount] = {};
  return SuitNameIndex(suit, session != nullptr ? session->suitNameChoice : kDeckChoice, AltSuitNamesFlag);
}

void PaneBase::GetSuitName(int suit, std::string& text) const {
  text = LoadListString(kSuitNameList, GetSuitNameId(suit));
}

void PaneBase::ExcludeWindowFromClip() {
  PaneToolbox& toolbox = Toolbox();
  // Sets clipState as well as returning the region; RestoreClip depends on both, so the two calls
  // belong in pairs.
  savedClipRegion = toolbox.SaveClipRegion(clipState);
  if (clipState == 0) toolbox.ExcludeClientFromClip(window);
}

void PaneBase::RestoreClip() {
  PaneToolbox& toolbox = Toolbox();
  if (clipState == 1) {
    // The result of the selection replaces the saved state. State 0 had no region to put back and
    // is clipped to the client area instead; after a failed query neither branch runs.
    clipState = toolbox.SelectClipRegion(savedClipRegion);
  } else if (clipState == 0) {
    toolbox.ClipToRect(toolbox.ClientRect(window));
  }
  if (savedClipRegion != nullptr) toolbox.DeleteClipRegion(savedClipRegion);
  // Cleared after the deletion so that a second RestoreClip does not delete the same region again.
  savedClipRegion = nullptr;
}
