#pragma once

// The frame tool's commands. Each reads all of stdin and writes stdout, returns the exit
// code and throws on bad input (main prints the error and exits 1).
namespace frametool {

int Parse();         // JSON text -> compact JSON text
int Encode();        // JSON text -> one QuickLZ frame (binary)
int Decode();        // one QuickLZ frame -> compact JSON text
int QlzCompress();   // raw bytes -> one level-1 QuickLZ block
int QlzDecompress(); // one QuickLZ block (level 1 or 3, either header) -> raw bytes

} // namespace frametool
