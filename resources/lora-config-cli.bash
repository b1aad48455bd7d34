# bash completion for lora-config-cli
_lora_config_cli()
{
    local cur prev words cword
    _init_completion || return

    local commands="ports read compare apply set check export release report help"
    local command="" i
    for ((i = 1; i < cword; i++)); do
        case "${words[i]}" in
        ports | read | compare | apply | set | check | export | release | report | help)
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
    --log | --registry | --output)
        _filedir
        return
        ;;
    --if-done)
        COMPREPLY=($(compgen -W "keep renumber" -- "$cur"))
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
    --lang)
        COMPREPLY=($(compgen -W "de fr es it pl en" -- "$cur"))
        return
        ;;
    --network | --since | --until | --local | --label | --operator)
        return
        ;;
    esac

    if [[ -z $command ]]; then
        COMPREPLY=($(compgen -W "$commands --help --version" -- "$cur"))
        return
    fi

    local options="--json --quiet --lang --help"
    case "$command" in
    read | compare) options+=" --port --baud --log --registry --operator" ;;
    apply | set) options+=" --port --baud --log --registry --operator --label --if-done" ;;
    check) options+=" --registry --operator --network" ;;
    export) options+=" --registry --operator --network --output" ;;
    release) options+=" --registry --operator --network --local" ;;
    report) options+=" --registry --operator --network --since --until --html --pdf" ;;
    help)
        COMPREPLY=($(compgen -W "ports read compare apply set check export release report" -- "$cur"))
        return
        ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
    elif [[ $command == set ]]; then
        # The keys come from the setting table: cmake --build build --target cli-key-lists
        compopt -o nospace
        COMPREPLY=($(compgen -W "mode= channel= sf= netid= local= dest= cast= mcast=" -- "$cur"))
    elif [[ $command == compare || $command == apply ]]; then
        _filedir json
    fi
} &&
    complete -F _lora_config_cli lora-config-cli
