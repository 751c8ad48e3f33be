#pragma once
// The stand-in's answer to one prediction request, in the service's wire
// format: the request's "body" member is a JSON text holding "model",
// "image" (a base64 JPEG data URL) and "params"; the answer is
// {"data": {"success": true, "data": {"shapes": [...], "elapsed_ms": t}}} or
// {"data": {"success": false}, "error": "..."}.
//
// "yoloe26_plyscope" answers rectangles of wire-like structures scoring at
// least params.conf_threshold (default 0.8); the "ppocr_*" models answer one
// shape per recognised text line with its text in "description".
// Reentrant; called on the server's worker threads.
#include <string>

namespace standin {

struct Answer {
    int status = 200;
    std::string body; // JSON
};

Answer answer_request(const std::string& request);

} // namespace standin
