/*
 * Hands the arguments, without the program name, to runGame and returns its result as the exit
 * code.
 */
#include <string>
#include <vector>

#include "app/game_app.h"

int main(int argc, char** argv) {
  return lq::app::runGame(std::vector<std::string>(argv + 1, argv + argc));
}
