#pragma once

#include <string>

namespace henvale {

class Json;
class RandomStream;

/// The document with a few of its values replaced by extreme or ill-typed ones, removed or repeated. It stays JSON.
Json DamageValues(const Json& document, RandomStream& chance);

/// The bytes with some of them flipped, cut off, overwritten, repeated or added.
std::string DamageBytes(std::string bytes, RandomStream& chance);

}  // namespace henvale
