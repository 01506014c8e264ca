/*
 * Picks the help text of a command. RunPpfTool prints it to out when help is asked for, and to err
 * below the message after a usage error. Adjacent literals join into one string, so a line ends
 * only where a \n stands. The limits, defaults and exit codes in the texts are typed by hand and
 * must be changed together with the code that sets them.
 */
#include "tool/tool_usage.hpp"

namespace maskedit::tool {

std::string UsageOf(ToolCommand command) {
  switch (command) {
    // One object a file also holds for a file that is refused, as Info then writes an object with
    // the error.
    case ToolCommand::kInfo:
      return "usage: ppftool info [--json] [--jobs N] FILE...\n"
             "Shows each mask's geometry as the editor loads it (sizes, rasters, columns, rows),\n"
             "the file size, and for every object number its cell count and bounding box.\n"
             "  --json    one JSON object a line, one a file\n";
    // A file with warnings is still ok and does not change the exit code.
    case ToolCommand::kCheck:
      return "usage: ppftool check [--jobs N] FILE...\n"
             "Reads each file as the editor's Load does and prints 'ok' or the editor's own\n"
             "message; a file that loads with a quirk (padded, a size rounded down to its\n"
             "raster, a foreign signature, bytes after the cells) gets a warning line.\n"
             "Exit code 0 only when every file is ok.\n";
    // The NAME in DIR/NAME comes from the mask file through OutputPath; --name changes only the
    // identifier inside the output. The 20 repeats kMaskNameCapacity.
    case ToolCommand::kExport:
      return "usage: ppftool export --to pas|c|csv|json [--name NAME] [-o DIR] [--jobs N] FILE...\n"
             "Writes each mask as DIR/NAME.pas, .h, .csv or .json (DIR defaults to the current\n"
             "directory, NAME is the file's own name without its extension).\n"
             "  pas     the editor's text export, byte for byte\n"
             "  c       a C/C++ header: static const unsigned char NAME[ROWS][COLUMNS]\n"
             "  csv     one row of cells a line\n"
             "  json    the geometry and the rows of cells\n"
             "  --name  the mask name in pas and c (default DisplayMask, at most 20 characters)\n";
    // The largest scale repeats kLargestScale. At --scale 2 the picture is 1280 by 960.
    case ToolCommand::kRender:
      return "usage: ppftool render [--true-size] [--scale N] [-o DIR] [--jobs N] FILE...\n"
             "Writes each mask's grid view as the editor draws it, as DIR/NAME.png: 640 by 480\n"
             "(times the scale), indexed with the editor's 16 colours.\n"
             "  --true-size  the true-size view instead: one size unit a pixel\n"
             "  --scale N    every pixel N by N (1 to 16)\n";
    case ToolCommand::kNew:
      return "usage: ppftool new --size X Y --raster X Y [--from-csv FILE] -o FILE.ppf\n"
             "Makes a mask with the checks of the editor's Edit New Mask, empty or with the\n"
             "cells of a CSV file (one row of cells a line, exactly the mask's rows and "
             "columns).\n";
    // Reached for help without a command and for a missing or unknown command, which leave the
    // request at kNone.
    case ToolCommand::kNone:
      break;
  }
  return "usage: ppftool COMMAND [OPTIONS] FILE...\n"
         "Batch work over maskedit's PPF mask files, with the editor's own reader, writer,\n"
         "export and drawing.\n"
         "\n"
         "commands:\n"
         "  info     geometry, file size and objects of each mask\n"
         "  check    whether the editor loads each file, and how\n"
         "  export   the masks as Pascal source, C headers, CSV or JSON\n"
         "  render   PNG pictures of the grid view or the true-size view\n"
         "  new      a new mask file\n"
         "\n"
         "Many files run in parallel, one a core (--jobs N for N threads); the output keeps\n"
         "the order of the files. 'ppftool COMMAND --help' tells more.\n"
         "Exit codes: 0 all files done, 1 a file failed, 2 a command line not understood.\n";
}

}  // namespace maskedit::tool
