# KESTRUNE_SANITIZE builds everything with sanitizers: "address" is AddressSanitizer together with
# UndefinedBehaviorSanitizer, "thread" ThreadSanitizer (the two cannot share a build). Every
# finding ends the program, so a test that meets one fails.
if(KESTRUNE_SANITIZE STREQUAL "address")
  set(KESTRUNE_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all)
elseif(KESTRUNE_SANITIZE STREQUAL "thread")
  set(KESTRUNE_SANITIZER_FLAGS -fsanitize=thread)
elseif(NOT KESTRUNE_SANITIZE STREQUAL "")
  message(FATAL_ERROR "KESTRUNE_SANITIZE is address (ASan + UBSan), thread (TSan) or empty, "
                      "not \"${KESTRUNE_SANITIZE}\"")
endif()
if(KESTRUNE_SANITIZER_FLAGS)
  add_compile_options(${KESTRUNE_SANITIZER_FLAGS} -fno-omit-frame-pointer)
  add_link_options(${KESTRUNE_SANITIZER_FLAGS})
endif()
