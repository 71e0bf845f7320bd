#pragma once

// Makes the application object of a fuzz target whose code needs one, on the offscreen platform,
// leaving the fuzzer's own arguments alone.
void StartOffscreenApplication();
