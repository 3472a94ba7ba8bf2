# Key of the enciphered local messages between the platform's programs of one user.
# Every program of the platform must be built with the same value; a deployment sets its
# own with -DVIRELO_LOCAL_MESSAGE_KEY=0x... on the first configure.
set(VIRELO_LOCAL_MESSAGE_KEY "0x3176c55c0913335a" CACHE STRING
    "64-bit key (hexadecimal, 0x...) of the enciphered local messages")
if(NOT VIRELO_LOCAL_MESSAGE_KEY MATCHES "^0[xX][0-9a-fA-F]+$")
  message(FATAL_ERROR "VIRELO_LOCAL_MESSAGE_KEY must be a hexadecimal number such as 0x0123456789abcdef")
endif()
target_compile_definitions(simplecrypt PRIVATE VIRELO_LOCAL_MESSAGE_KEY=${VIRELO_LOCAL_MESSAGE_KEY}ULL)
