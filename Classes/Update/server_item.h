#pragma once

#include <string>

// One game server of the server list ("server" element of "serverlist.xml").
// Missing text attributes read as empty text, missing numbers as 0.
struct server_item {
    int id = 0;
    int serverid = 0;
    std::string name;
    std::string url;  // the game server's host
    std::string state;
    std::string patchurl;  // base address of art and patch downloads
    std::string adurl;
    int port = 0;  // the game server's port
    int debug = 0;
    std::string apiurl;  // base address of the account interface
};
