/*
 * Supplies the view's harmless defaults and keeps the current view as a pointer to either a static
 * silent view or an installed one.
 */
#include "engine/game_view.h"

TMsgAnswer TGameView::ShowMessage(const std::string&, TMsgIcon, TMsgButtons buttons) {
  return buttons == TMsgButtons::YesNo || buttons == TMsgButtons::YesNoCancel ? TMsgAnswer::Yes
                                                                              : TMsgAnswer::OK;
}

void TGameView::SetBusyCursor(bool) {}

namespace {
TGameView silentView;
TGameView* currentView = &silentView;
}  // namespace

TGameView& CurrentView() { return *currentView; }

TGameView* SetCurrentView(TGameView* view) {
  // The silent view comes back as nullptr, so reinstalling the returned value restores it.
  TGameView* old = currentView == &silentView ? nullptr : currentView;
  currentView = view ? view : &silentView;
  return old;
}
