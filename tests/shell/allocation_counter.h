// Counts the allocations through the global operator new while counting is on. The replaced
// operators live in their own source, apart from the code that calls them.
#pragma once

void startCountingAllocations();
// The allocations since startCountingAllocations; counting stops.
long stopCountingAllocations();
