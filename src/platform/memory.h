// How the memory that the launcher frees goes back to the system.
#pragma once

namespace orvel {

// Blocks of a megabyte and more are mapped each on its own, and go back to the system as soon as they are freed. Left
// to itself the C library raises that bound to the largest block freed so far: after the first decoded screenshot,
// every later one was carved from the heap of the thread that decoded it, and each of those heaps kept the megabytes
// of its last picture after it was freed, tens of MB over a few visits to the gallery. Called once at start.
void return_large_blocks_at_once();

}  // namespace orvel
