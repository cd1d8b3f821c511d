#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/reflect/Registry.h"

namespace Vantor {

/// The remote client configuration: content-delivery addresses, versions, report switches, review
/// states, server-list settings and SDK switches, all as text and read by their users. Fields that
/// only the scripts read are carried through unchanged.
struct ClientConfig {
    static void Describe(TypeBuilder<ClientConfig>& type);

    /// Reads one JSON object of text members: members that name a field set it, missing ones keep
    /// the defaults and unknown ones are ignored; `content` then holds the whole text. Anything
    /// else is logged and gives absent.
    static std::optional<ClientConfig> FromJson(std::string_view text);

    std::string app_comment_url;
    std::string app_download_url; ///< Opened by the start-up for an application update.
    std::string app_version;
    /// ";"-separated application version + "_" + resource version; names the manifest.
    std::string h5_res_version = "12.12.12_1";
    std::string bulletin_date; ///< Start and end of the start bulletin, joined by "_".
    std::string version_bulletin;
    /// ","-separated content-delivery entries, each a name + "$" + base address.
    std::string cdn_list;
    std::string res_url; ///< The resources' path below a content-delivery base address.
    std::string res_version;
    /// Two versions joined by "-": below the first an update is forced, below the second offered.
    std::string update_range;
    std::string res_notify_size; ///< Download size in KiB above which the scripts ask the user.
    std::string res_notify_mode;
    std::string res_notify_type;
    std::string domain_dyn_conf; ///< Serves the start bulletin and the age package.
    std::string domain_gam;
    std::string domain_proxy;
    std::string backup_domain_list;
    std::string domain_login_record;
    /// "0" switches the start-up collection off; the three below likewise.
    std::string report_start;
    std::string report_patch;
    std::string report_exception;
    std::string report_page_event;
    std::string sh_version_list; ///< ","-separated application versions in review.
    /// ","-separated advertising platforms in review; empty or "default" for all.
    std::string sh_ad_list;
    std::string tj_version_list;   ///< ","-separated application versions in commend state.
    std::string review_open_state; ///< "1": use the review addresses.
    std::string review_cdn_list;
    std::string review_domain_proxy;
    std::string mainland_status;  ///< "0": not mainland.
    std::string serverlist_group; ///< Empty means the channel code.
    std::string server_list_sid;
    std::string server_list_version;
    std::string open_sid_poll;
    std::string auto_select_server;
    std::string url_kefu;
    std::string website_url;
    std::string sdk_type;
    std::string open_https; ///< "1" selects https for every generated address; anything else http.
    std::string enable_pay;
    std::string voice_state;
    std::string twitter_callback_url;
    std::string fb_permissions;
    std::string func_open;
    std::string pre_status;     ///< "1": pre-release state.
    std::string customer_email; ///< Passed in the SDK initialisation event.
    std::string open_third_login = "0";
    std::string age_version;       ///< Version of the age package.
    std::string app_use_rgx = "0"; ///< Passed to the SDK at its initialisation.
    std::string cg_type = "0";     ///< A `CGType` number.
    std::string applyidfa_status = "0";
    std::string content; ///< Not a key of the file: the whole text that the record was parsed from.
    std::string rw_permission = "1";
    std::string ext_param; ///< ";"-separated items, each key + ":" + value.

    bool operator==(const ClientConfig&) const = default;
};

} // namespace Vantor
