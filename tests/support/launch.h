#pragma once

#include "model/launch_spec.h"

namespace balvento::testing {

// A launch written the way the sliders read: to, Xo, Yo, Vo, Oo, then m and C
// (both 0 unless given: free flight).
inline LaunchSpec launch(int to, int Xo, int Yo, int Vo, int Oo, int m = 0, int C = 0)
{
    return LaunchSpec{i16(to), i16(Xo), i16(Yo), i16(Vo), i16(Oo), i16(m), i16(C)};
}

}  // namespace balvento::testing
