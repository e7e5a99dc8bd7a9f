# The native build exists to run the portable code under the sanitizers.
add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
add_compile_definitions(_GLIBCXX_ASSERTIONS)
add_link_options(-fsanitize=address,undefined)

option(LUMORA_FUZZ "Build the fuzzers in place of the tests; needs clang" OFF)
if(LUMORA_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
