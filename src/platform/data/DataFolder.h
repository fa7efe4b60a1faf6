#pragma once
// Where the game's data folder (scenes, templates, assets, audio, textures, fonts) is found, so
// that a built or installed game runs from wherever it was put. In order:
//   1. the folder named by the environment variable LIFESPAN_DATA_DIR;
//   2. data/ beside the program (a build folder links its data/ there);
//   3. share/lifespan/data under the program's install prefix (the program in <prefix>/bin);
//   4. /data in a browser, where the page's packed data is mounted.
// The first that holds scenes/build.json wins; with none, the folder of 2 (the loader then
// names what is missing). The command line's --assets overrides all of them.
#include <string>
#include <vector>

namespace platform::DataFolder {

std::string Default();
// The candidates 2 and 3 for a program in `programFolder`, in order.
std::vector<std::string> BesideProgram(const std::string& programFolder);
std::string ProgramFolder();  // the running program's folder; "." when it cannot be told

} // namespace platform::DataFolder
