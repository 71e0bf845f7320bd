#pragma once

#include <cstdint>

// The selected harmonic order, 1 to 20, of each harmonic display: the live current and voltage
// views and the stored current and voltage records. Set to 1 at creation; changed by bar clicks.
extern std::int32_t SelCurrentHarmonic;
extern std::int32_t SelVoltageHarmonic;
extern std::int32_t SelStoreCurrentHarmonic;
extern std::int32_t SelStoreVoltageHarmonic;
