// Time in ticks of 1/60 second and the program's random numbers, both from the frame's services.
#pragma once

#include <cstdint>

// (milliseconds since system start / 50) x 3: advances in steps of 3 every 50 ms.
std::uint32_t GetTicks();
// Busy-waits, handling no messages, until more than ticks x 50 / 3 ms have passed.
void WaitTicks(std::uint32_t ticks, std::uint32_t* elapsed = nullptr);
void GetUptimeSeconds(std::uint32_t& seconds);
// 0..32767
int RandomNumber();
// The next `count` of them at once, in the same order.
void RandomNumbers(int* numbers, int count);
// 0..32767, for what happens on the clock's ticks rather than on a player's or a seat's move.
int TickRandomNumber();
