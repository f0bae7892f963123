#pragma once

namespace henvale {

/// One kind of mutation on a chicken, and how often it has struck.
struct Mutation {
    int mutationId = 0;
    int mutationCount = 1;
};

}  // namespace henvale
