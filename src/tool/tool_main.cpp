/*
 * Hands the arguments after the program name to runTool and returns its exit code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "tool/tool.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return lq::tool::runTool(args, {std::cout, std::cerr, lq::sqlite::processDataDirEnv()});
}
