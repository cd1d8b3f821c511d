#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Vantor {

/// Publishes the configuration server's files from `<source>/remote` into the server tree:
/// every folder whose name ends in ".pkg" becomes a ZIP of its files at the same place
/// ("remote/version/vt/client/pc/1/cc.pkg/cc.json" -> "server/version/vt/client/pc/1/cc.pkg"),
/// and every other file is copied as it is. An entry named "cc.json" is scrambled with `key`, as
/// the client unscrambles its remote configuration. With `signingKeyPem` each package gets its
/// signature beside it ("cc.pkg.sig"). Gives the files written.
std::vector<std::filesystem::path> PublishRemote(const std::filesystem::path& remoteRoot,
                                                 const std::filesystem::path& serverRoot,
                                                 const std::string& key,
                                                 const std::string& signingKeyPem = {});

} // namespace Vantor
