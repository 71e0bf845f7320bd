/*
 * The four selected harmonic orders, each starting at order 1.
 */
#include "mainwindow/harmonicselection.h"

std::int32_t SelCurrentHarmonic = 1;
std::int32_t SelVoltageHarmonic = 1;
std::int32_t SelStoreCurrentHarmonic = 1;
std::int32_t SelStoreVoltageHarmonic = 1;
