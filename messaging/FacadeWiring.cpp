/*
 * Builds the process-wide wiring on first use and returns it by reference.
 */
#include "messaging/FacadeWiring.hpp"

namespace RozIz::Libs {

FacadeWiring& FacadeWiring::Installed() {
    static FacadeWiring installed;
    return installed;
}

} // namespace RozIz::Libs
