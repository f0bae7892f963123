/*
 * Links the class-wide values into a list, newest first, which ResetAll walks.
 */
#include "platform/scene/ClassWide.h"

namespace henvale {
namespace {

// Set before any constructor runs, so static values in any source file can link themselves in.
constinit ClassWideBase* newest = nullptr;

}  // namespace

ClassWideBase::ClassWideBase() : _next(std::exchange(newest, this)) {}

ClassWideBase::~ClassWideBase() {
    ClassWideBase** link = &newest;
    while (*link != this) link = &(*link)->_next;
    *link = _next;
}

void ClassWideBase::ResetAll() {
    for (ClassWideBase* value = newest; value; value = value->_next) value->Reset();
}

}  // namespace henvale
