/*
 * Puts the questions about a new pairing and a change of game day, and carries out the pairing
 * command. Cancel ends that command before anything has changed; otherwise the table's score list
 * is renewed, the session gets the answer, and a table with its picture flag set is painted again.
 */
#include "tables/session_commands.h"

#include "club/game_session_link.h"
#include "frame/frame_values.h"
#include "frame/strings.h"
#include "games/table_controller.h"
#include "tables/pane_toolbox.h"
#include "tables/table_frame_link.h"
#include "tables/table_view_base.h"
#include "tables/text_lists.h"

namespace {

constexpr int kQuestionList = 1000;
constexpr int kNewPairingQuestion = 265;
constexpr int kDayChangeQuestion = 107;
constexpr int kLeaveTableCommand = 3;

}  // namespace

// `yes` is written on Cancel too, as false, so test the return value first.
bool AskForNewPairing(bool& yes) {
  const AlertResult answer = AskYesNoCancel(kQuestionList, kNewPairingQuestion);
  yes = answer == AlertResult::Yes;
  return answer != AlertResult::Cancel;
}

void RequestNextPairingCommand(TableViewBase* view) {
  bool yes = true;
  if (!StoryMode && !AskForNewPairing(yes)) return;
  if (view != nullptr && view->controller != nullptr) {
    view->controller->NewScoreList();
    FrameLink().RedrawGameWindows(true, false);
  }
  TheGameSession().SendSessionCommand(kLeaveTableCommand, yes ? 1 : 0);
  // The view is painted directly here, so its window has to be the drawing port meanwhile; the
  // previous port is put back afterwards.
  if (view != nullptr && view->pictureFlag != 0) {
    PaneToolbox& toolbox = Toolbox();
    const WindowHandle kept = toolbox.GetDrawingPort();
    toolbox.SetDrawingPort(view->window);
    const RectRecord client = toolbox.ClientRect(view->window);
    toolbox.FillRectWhite(client);
    view->Paint(client);
    toolbox.SetDrawingPort(kept);
    FrameLink().RedrawGameWindows(true, false);
  }
}

bool ConfirmGameDayChange() { return AskOkCancel(kTableList, kDayChangeQuestion); }
