/*
 * Fetches a document through a UrlLoader and parses the reply. Either event ends in stopListening,
 * which drops the loader and so turns loading() false before onComplete_ runs.
 */
#include "game/ads/load_xml_asset.hpp"

#include <sstream>

#include "runtime/log.hpp"
#include "runtime/net.hpp"

namespace brisella {

Load_xml_asset::Load_xml_asset() = default;
Load_xml_asset::~Load_xml_asset() = default;

std::string Load_xml_asset::textOf(const pugi::xml_document& document) {
  std::ostringstream text;
  // Raw format writes no line breaks or indentation of its own, which keeps the log text compact.
  document.save(text, "  ", pugi::format_raw | pugi::format_no_declaration);
  return text.str();
}

void Load_xml_asset::loadXml(const std::string& path, Done onComplete) {
  path_ = path;
  onComplete_ = std::move(onComplete);
  loader_ = rt::make<rt::UrlLoader>();
  loader_->addEventListener(rt::events::complete, rt::Listener(*this, [this](rt::Event&) { completed(); }));
  loader_->addEventListener(rt::events::ioError, rt::Listener(*this, [this](rt::Event&) { failed(); }));
  loader_->load(path);
}

void Load_xml_asset::stopListening() {
  if (!loader_) return;
  loader_->removeAllListeners();
  loader_->close();
  loader_.reset();  // freed once the delivery that brought the reply is over
}

void Load_xml_asset::completed() {
  // The body is copied first because stopListening releases the loader that owns it.
  std::string body = loader_->data;
  stopListening();
  auto document = std::make_shared<pugi::xml_document>();
  if (!document->load_string(body.c_str()) || !document->document_element()) return notFound();
  if (!onComplete_) return;
  try {
    onComplete_(true, document);
  } catch (const std::exception&) {
    // An exception from the callback stops here and is logged like a missing document, so it does
    // not reach the event delivery.
    notFound();
  }
}

void Load_xml_asset::failed() {
  stopListening();
  notFound();
  if (onComplete_) onComplete_(false, nullptr);
}

void Load_xml_asset::notFound() const {
  rt::log("XML NOT FOUND !!! {}", path_);
}

}  // namespace brisella
