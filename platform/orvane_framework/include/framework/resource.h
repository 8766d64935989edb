#pragma once

namespace framework {

// The host's resource provider, handed to every module runtime.
class Resource {
 public:
  static Resource* GetInstance();
  virtual ~Resource() = default;
};

// A host service handed out by a service provider (the router service, ...).
class Service {
 public:
  virtual ~Service() = default;
};

}  // namespace framework
