#pragma once

namespace engine {

struct Blueprint;
class Node;

/// Makes the nodes and components of an expanded blueprint, holding back their creation steps. What is wrong with an
/// element is reported, and the rest is built.
Node& Build(const Blueprint& blueprint, Node& parent);

} // namespace engine
