/*
 * Holds the help and version texts and picks the help by command. The texts repeat limits,
 * defaults and option lists that the argument parser keeps on its own, and nothing ties the two
 * together, so a change on either side must be made by hand on the other.
 */
#include "tool/tool_usage.hpp"

#include "commands/program_title.hpp"

namespace maskedit::tool {

// Each text is one string joined from adjacent literals, so every line carries its own newline,
// the last one included. The switch has no default, which lets a compiler warn when a new
// ToolCommand gets no case.
std::string UsageOf(ToolCommand command) {
  switch (command) {
    case ToolCommand::kInfo:
      // --json is listed here alone, as TakeOption accepts it for info and no other command.
      return "Usage: ppftool info [--json] [--jobs N] FILE...\n"
             "Shows each mask's geometry as the editor loads it (sizes, rasters, columns, rows),\n"
             "the file size, and for every object number its cell count and bounding box.\n"
             "FILE - reads one mask from standard input.\n"
             "\n"
             "  --json          one JSON object a line, one a file\n"
             "  --jobs N        N threads (default one a core)\n";
    case ToolCommand::kCheck:
      // --jobs is the only option TakeOption accepts for check besides the help and version ones,
      // hence the short list.
      return "Usage: ppftool check [--jobs N] FILE...\n"
             "Reads each file as the editor's Load does and prints 'ok' or the editor's own\n"
             "message; a file that loads with a quirk (padded, a size rounded down to its\n"
             "raster, a foreign signature, bytes after the cells) gets a warning line.\n"
             "FILE - reads one mask from standard input. Exit code 0 only when every file is ok.\n"
             "\n"
             "  --jobs N        N threads (default one a core)\n";
    case ToolCommand::kExport:
      // --to stands without brackets because CheckComplete refuses an export without it. The 20
      // characters are kMaskNameCapacity, while DisplayMask and the current directory are the
      // starting values of mask_name and out_dir in ToolRequest.
      return "Usage: ppftool export --to pas|c|csv|json [--name NAME] [-o DIR] [-v] [--jobs N] "
             "FILE...\n"
             "Writes each mask as DIR/NAME.pas, .h, .csv or .json (DIR defaults to the current\n"
             "directory, NAME is the file's own name without its extension). With -o - the\n"
             "one FILE's export goes to standard output, and FILE - reads it from standard\n"
             "input.\n"
             "\n"
             "  --to pas        the editor's text export, byte for byte\n"
             "  --to c          a C/C++ header: static const unsigned char NAME[ROWS][COLUMNS]\n"
             "  --to csv        one row of cells a line\n"
             "  --to json       the geometry and the rows of cells\n"
             "  --name NAME     the mask name in pas and c (default DisplayMask, at most 20\n"
             "                  characters; for c an identifier and no keyword)\n"
             "  -o DIR          where the files go; - for standard output\n"
             "  -v, --verbose   a line for each file written\n"
             "  --jobs N        N threads (default one a core)\n";
    case ToolCommand::kRender:
      // The range 1 to 16 is that of kLargestScale: at 16 the grid view of 640 by 480 becomes
      // 10240 by 7680 pixels.
      return "Usage: ppftool render [--true-size] [--scale N] [-o DIR] [-v] [--jobs N] FILE...\n"
             "Writes each mask's grid view as the editor draws it, as DIR/NAME.png: 640 by 480\n"
             "(times the scale), indexed with the editor's 16 colours. With -o - the one FILE's\n"
             "picture goes to standard output, and FILE - reads it from standard input.\n"
             "\n"
             "  --true-size     the true-size view instead: one size unit a pixel\n"
             "  --scale N       every pixel N by N (1 to 16)\n"
             "  -o DIR          where the pictures go; - for standard output\n"
             "  -v, --verbose   a line for each picture written\n"
             "  --jobs N        N threads (default one a core)\n";
    case ToolCommand::kNew:
      // --size, --raster and -o stand without brackets because CheckComplete demands all three.
      // --jobs is absent because TakeOption does not accept it for new.
      return "Usage: ppftool new --size X Y --raster X Y [--from-csv FILE] [-v] -o FILE.ppf\n"
             "Makes a mask with the checks of the editor's Edit New Mask, empty or with the\n"
             "cells of a CSV file: one row of cells a line, exactly the mask's rows and columns,\n"
             "a byte-order mark and blank last lines allowed.\n"
             "\n"
             "  --size X Y      the mask's sizes\n"
             "  --raster X Y    the size of one cell\n"
             "  --from-csv FILE the cells; - reads them from standard input\n"
             "  -o FILE.ppf     the file to write; - for standard output\n"
             "  -v, --verbose   a line for the file written\n";
    // Leaves the switch for the general text below, which is wanted when help is asked for before
    // any command.
    case ToolCommand::kNone:
      break;
  }
  // The command names are written out again here and not taken from kCommands, so a renamed or
  // added command needs its line changed too.
  return "Usage: ppftool COMMAND [OPTIONS] FILE...\n"
         "Batch work over maskedit's PPF mask files, with the editor's own reader, writer,\n"
         "export and drawing.\n"
         "\n"
         "Commands:\n"
         "  info     geometry, file size and objects of each mask\n"
         "  check    whether the editor loads each file, and how\n"
         "  export   the masks as Pascal source, C headers, CSV or JSON\n"
         "  render   PNG pictures of the grid view or the true-size view\n"
         "  new      a new mask file\n"
         "\n"
         "Options:\n"
         "  --help          show this text; 'ppftool COMMAND --help' tells a command's\n"
         "                  options\n"
         "  --version       show the version\n"
         "\n"
         "Many files run in parallel, one a core (--jobs N for N threads); the output keeps\n"
         "the order of the files. An option's value may follow it or be joined to it with\n"
         "'=' (--to=csv). A FILE or an output of - is standard input or output. new, export\n"
         "and render print nothing on success unless -v asks for it. Every output file is\n"
         "written beside its place and renamed once complete; SIGINT, SIGTERM and SIGPIPE\n"
         "remove the ones still being written.\n"
         "\n"
         "Exit codes: 0 all files done, 1 a file failed, 2 a command line not understood.\n";
}

// From "maskedit X - ..." the first cut drops all through the first space, leaving "X - ...", and
// the second keeps what stands before the next space, "X". A title without a space would be kept
// whole, since npos + 1 wraps to 0.
std::string ToolVersionText() {
  // The title reads "maskedit VERSION - ...".
  std::string_view version = kProgramTitle.substr(kProgramTitle.find(' ') + 1);
  version = version.substr(0, version.find(' '));
  return "ppftool " + std::string(version) + "\n" + std::string(kCopyrightLine) + "\n";
}

}  // namespace maskedit::tool
