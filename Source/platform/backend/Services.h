#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

/// What the parts of the platform layer need of each other beyond their public interfaces.
namespace brisq::backend {

void Post(std::weak_ptr<void> owner, std::function<void()> call);
void RunPostedCalls();
void DropPostedCalls();

void PollSockets();
void PollTransfers();

void OpenSpeakers();
void CloseSoundDevice();

std::string ReadAsset(std::string_view path);

} // namespace brisq::backend
