#pragma once

namespace CLI {
class App;
}

namespace voz::cli {

// "value decode|encode" and "units": the field codecs and the measure-unit table.
void addValueCommands(CLI::App& app);

}  // namespace voz::cli
