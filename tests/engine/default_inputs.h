// The inputs the main window shows when it opens.
#pragma once

#include "engine/beam_design.h"
#include "engine/slab_design.h"

namespace quarn::testing {

inline SlabInputs DefaultSlab()
{
    return SlabInputs { 5.0f, 3.0f, 1.5f, 150.0f, 20.0f, 0.5f, "C20", "HPB235" };
}

// The beam as the window reads it, with the slab's shear and concrete strength.
inline BeamInputs DefaultBeam(float vl = 15.8f, float fca = 9.6f)
{
    return BeamInputs { vl, fca, MillimetresToMetres(200), MillimetresToMetres(200), 2.0f, 5.0f,
        25.0f };
}

} // namespace quarn::testing
