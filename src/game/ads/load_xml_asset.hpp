#pragma once
// Load_xml_asset: one fetch of an XML document by HTTP GET. A new one is made for each request and its
// maker holds it until the answer has come. Whatever goes wrong (no reply, a reply that is no XML, an
// error inside the callback) ends in one log line that names the address.

#include <functional>
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "runtime/event.hpp"

namespace rt {
class UrlLoader;
}

namespace brisella {

using XmlDocument = std::shared_ptr<pugi::xml_document>;

class Load_xml_asset : public rt::Object {
 public:
  // With a true status the document is there; with false it is null.
  using Done = std::function<void(bool, const XmlDocument&)>;

  Load_xml_asset();
  ~Load_xml_asset() override;

  void loadXml(const std::string& path, Done onComplete = {});
  bool loading() const { return loader_ != nullptr; }

  // The document's text, for log lines.
  static std::string textOf(const pugi::xml_document& document);

 private:
  void completed();
  void failed();
  void notFound() const;
  void stopListening();

  std::shared_ptr<rt::UrlLoader> loader_;
  std::string path_;
  Done onComplete_;
};

}  // namespace brisella
