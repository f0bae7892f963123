#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/device/DataFolder.h"
#include "platform/device/Device.h"

namespace henvale {

/// What a kill would leave of the data folder at each moment at which the game is about to change it: from its
/// creation on, a copy of the whole folder before each write, append, rename and deletion of this run.
///
///     KillMoments moments(game.device.DataPath());
///     game.Tap("ResetGameButton");
///     moments.Stop();
///     for (int moment = 0; moment < moments.Count(); ++moment) game.Kill(0, [&] { moments.Restore(moment); });
class KillMoments {
public:
    explicit KillMoments(std::string folder) : _folder(std::move(folder)), _copies(_folder + ".moments") {
        std::filesystem::remove_all(_copies);
        std::filesystem::create_directories(_copies);
        DataFolder::InjectBeforeChange([this] {
            std::filesystem::copy(_folder, _copies / std::to_string(_count++),
                                  std::filesystem::copy_options::recursive);
        });
    }
    ~KillMoments() {
        if (_watching && Device::Exists()) Stop();
        std::filesystem::remove_all(_copies);
    }
    KillMoments(const KillMoments&) = delete;
    KillMoments& operator=(const KillMoments&) = delete;

    /// Before a relaunch, which gives the folder a new watcher.
    void Stop() {
        DataFolder::InjectBeforeChange(nullptr);
        _watching = false;
    }
    int Count() const { return _count; }
    /// Leaves the folder as it was at that moment, as the next launch would find it after a kill there.
    void Restore(int moment) const {
        for (const auto& entry : std::filesystem::directory_iterator(_folder)) std::filesystem::remove_all(entry);
        std::filesystem::copy(_copies / std::to_string(moment), _folder, std::filesystem::copy_options::recursive);
    }

private:
    std::string _folder;
    std::filesystem::path _copies;
    int _count = 0;
    bool _watching = true;
};

}  // namespace henvale
