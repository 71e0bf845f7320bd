// Compiled by includeprobe.cmake with one header named on the command line.
#include PROBE_HEADER
