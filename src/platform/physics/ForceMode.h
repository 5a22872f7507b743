#pragma once

namespace engine {

// How AddForce and AddTorque read their vector: Force (Δv = F·dt/m), Acceleration (Δv = a·dt), Impulse (Δv = J/m),
// VelocityChange (Δv as given). Force and Acceleration act over the next physics step.
enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

}  // namespace engine
