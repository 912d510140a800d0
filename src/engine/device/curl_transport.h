#pragma once

#include <filesystem>
#include <memory>

#include "engine/device/http.h"

namespace engine {

// The real network. Certificates and host names are always checked: against the authority in that
// PEM file when one is given, else against the system's.
std::shared_ptr<HttpTransport> MakeCurlTransport(std::filesystem::path authority = {});

}  // namespace engine
