# bash completion for lora-config-cli
_lora_config_cli()
{
    local cur prev words cword
    _init_completion || return

    local commands="ports read compare apply set report help"
    local command="" i
    for ((i = 1; i < cword; i++)); do
        case "${words[i]}" in
        ports | read | compare | apply | set | report | help)
            command=${words[i]}
            break
            ;;
        esac
    done

    case "$prev" in
    --port)
        local ports
        ports=$(compgen -G '/dev/ttyUSB*'; compgen -G '/dev/ttyACM*')
        COMPREPLY=($(compgen -W "$ports" -- "$cur"))
        return
        ;;
    --baud)
        COMPREPLY=($(compgen -W "1200 2400 4800 9600" -- "$cur"))
        return
        ;;
    --log | --registry)
        _filedir
        return
        ;;
    --html)
        _filedir html
        return
        ;;
    --pdf)
        _filedir pdf
        return
        ;;
    --network | --since | --until)
        return
        ;;
    esac

    if [[ -z $command ]]; then
        COMPREPLY=($(compgen -W "$commands --help --version" -- "$cur"))
        return
    fi

    local options="--json --quiet --help"
    case "$command" in
    read | compare | apply | set) options+=" --port --baud --log" ;;
    report) options+=" --registry --network --since --until --html --pdf" ;;
    help)
        COMPREPLY=($(compgen -W "ports read compare apply set report" -- "$cur"))
        return
        ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
    elif [[ $command == set ]]; then
        compopt -o nospace
        COMPREPLY=($(compgen -W "mode= channel= sf= netid= local= dest= cast= mcast=" -- "$cur"))
    elif [[ $command == compare || $command == apply ]]; then
        _filedir json
    fi
} &&
    complete -F _lora_config_cli lora-config-cli
