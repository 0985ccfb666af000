// The show commands that a program can be started with; they decide how its main form first
// shows.
#pragma once

inline constexpr int SW_SHOWMAXIMIZED = 3;
inline constexpr int SW_SHOWMINNOACTIVE = 7;
inline constexpr int SW_SHOWDEFAULT = 10;
