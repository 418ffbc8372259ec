#pragma once

namespace lq::app {

// SIGINT and SIGTERM end the game the ordinary way: the frame loop sees the request after
// the current frame, leaves, and the store is saved. SDL is told to keep its own handlers
// out of it.
void installQuitSignals();
bool quitRequested();

}  // namespace lq::app
