#pragma once

// The name of a layer of SQLite's own file access through which every mapped part of a database's
// write-ahead-log index is given its disk blocks first. The engine keeps that index in a file
// beside the database ("-shm"), maps it into memory, and extends it by writing one byte into every
// 4 KB of it; on a file system with smaller blocks, or one that makes sparse files and cannot
// allocate ahead (ext2), most of the file then has no blocks, and a write into the mapping that a
// full disk cannot back kills the program with SIGBUS. Through this layer a part of the index that
// cannot be given its blocks fails with "database or disk is full", as any other write on a full
// disk does. It works through the engine's own mapping (Linux 5.14 and later; on an older kernel
// it changes nothing) and never opens or closes the index file: the locks by which the engine
// shares the database with other programs stay exactly as the system's layer holds them.
// Registered with the engine at the first call.
const char* WalIndexVfsName();
