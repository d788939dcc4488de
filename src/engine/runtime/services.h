#pragma once

namespace engine {

class HttpClient;

// The process-wide engine services that have no better owner.
HttpClient& Http();

}  // namespace engine
