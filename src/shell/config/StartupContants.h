/*
 * Holds numeric step ids as compile-time constants, usable without an instance. The values rise
 * strictly in declaration order, so comparing two ids tells which one is declared first.
 */
#pragma once

#include "engine/reflect/Registry.h"

namespace Vantor {

/// The ids of the start-up steps, which the start-up collection sends once per application
/// version. Ids from `game_defined_step_min` upward are the game scripts' own.
struct StartupContants {
    static void Describe(TypeBuilder<StartupContants>& type);

    static constexpr int game_start = 1000;
    static constexpr int send_w001 = 2000;
    static constexpr int receive_w001 = 3000;
    static constexpr int parse_w001_success = 4000;
    static constexpr int CG_start = 4100;
    static constexpr int CG_end = 4101;
    static constexpr int before_show_bulletin = 5000;
    static constexpr int end_show_bulletin = 5100;
    static constexpr int before_init_sdk = 6000;
    static constexpr int before_app_update = 7000;
    static constexpr int before_res_update = 8000;
    // The ids from here to `update_success` lie between `before_res_update` (8000) and
    // `before_serverlist_update` (9000). A new patch step needs an unused number inside that range
    // to keep the ascending order.
    static constexpr int update_check_patches = 8010;
    static constexpr int update_check_patches_error = 8021;
    static constexpr int update_no_patch = 8030;
    static constexpr int update_breakpoint_download = 8040;
    static constexpr int update_download_patch = 8050;
    static constexpr int update_stop = 8060;
    static constexpr int update_download_success = 8070;
    static constexpr int update_download_error = 8071;
    static constexpr int update_check_crc_valid = 8080;
    static constexpr int update_check_crc_invalid = 8081;
    static constexpr int update_restart_download_patch = 8090;
    static constexpr int update_mount_patch_failed = 8101;
    static constexpr int update_success = 8110;
    static constexpr int before_serverlist_update = 9000;
    static constexpr int update_serverlist_success = 9010;
    static constexpr int update_no_serverlist = 9020;
    static constexpr int update_serverlist_error = 9031;
    static constexpr int wait_for_login_gui = 10000;
    // A boundary rather than a step of its own kind: the ids above stay below it, the highest
    // being 10000. An id added here at 20000 or more could collide with one chosen by a script.
    static constexpr int game_defined_step_min = 20000;
};

} // namespace Vantor
