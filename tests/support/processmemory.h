#pragma once

// Memory of this process in kilobytes, read from /proc/self/status; -1 where it cannot be read.
long ResidentKilobytes();
long PeakResidentKilobytes();

// Starts the peak again from the present use. Memory freed earlier goes back to the system
// first, so that what an earlier measurement left to the allocator does not hide later growth.
void ResetPeakResident();

// The heap memory that the process holds allocated: unlike the resident memory it falls again
// when memory is freed.
long HeapKilobytes();
