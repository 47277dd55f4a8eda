# Applied to every target of the project through terrak_options.
add_library(terrak_options INTERFACE)
target_compile_options(terrak_options INTERFACE -Wall -Wextra -Werror)
if(TERRAK_SANITIZE)
  target_compile_options(terrak_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(terrak_options INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=all)
endif()
