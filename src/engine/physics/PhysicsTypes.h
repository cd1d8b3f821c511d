#pragma once

namespace Vantor {

/// Describes the physics library's types: colliders, bodies, hits, contacts and the two query
/// classes.
void RegisterPhysicsTypes();

} // namespace Vantor
